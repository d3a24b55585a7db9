#include "tastatur_beobachter.h"

#include <QCoreApplication>
#include <QGuiApplication>

#if defined(PULTINO_MIT_XCB)
#include <xcb/xcb.h>
// The header names a field "explicit", a word C++ keeps for itself.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#endif

namespace guided_input {

namespace {

#if defined(PULTINO_MIT_XCB)
xcb_connection_t* xVerbindung()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

constexpr char kNamenEigenschaft[] = "_XKB_RULES_NAMES";

xcb_atom_t namenEigenschaft(xcb_connection_t* x)
{
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof kNamenEigenschaft - 1, kNamenEigenschaft), nullptr);
    if (!atom)
        return XCB_ATOM_NONE;
    const xcb_atom_t eigenschaft = atom->atom;
    free(atom);
    return eigenschaft;
}
#endif

} // namespace

TastaturBeobachter::TastaturBeobachter(QObject* parent)
    : QObject(parent)
{
#if defined(PULTINO_MIT_XCB)
    xcb_connection_t* x = xVerbindung();
    if (!x)
        return;
    const xcb_query_extension_reply_t* erweiterung = xcb_get_extension_data(x, &xcb_xkb_id);
    if (!erweiterung || !erweiterung->present)
        return;
    free(xcb_xkb_use_extension_reply(x, xcb_xkb_use_extension(x, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
                                     nullptr));
    ersteEreignisNummer_ = erweiterung->first_event;
    // Only the parts of the state this needs are added to what the connection hears already (Qt's own
    // keyboard handling listens on it too): the locked modifiers and the group, a new keymap, new names.
    xcb_xkb_select_events_details_t einzelheiten{};
    einzelheiten.affectState = einzelheiten.stateDetails =
        XCB_XKB_STATE_PART_MODIFIER_LOCK | XCB_XKB_STATE_PART_GROUP_STATE | XCB_XKB_STATE_PART_GROUP_LOCK;
    einzelheiten.affectNewKeyboard = einzelheiten.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    einzelheiten.affectNames = einzelheiten.namesDetails =
        XCB_XKB_NAME_DETAIL_GROUP_NAMES | XCB_XKB_NAME_DETAIL_SYMBOLS;
    const uint16_t welche =
        XCB_XKB_EVENT_TYPE_STATE_NOTIFY | XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_NAMES_NOTIFY;
    xcb_xkb_select_events_aux(x, XCB_XKB_ID_USE_CORE_KBD, welche, 0, 0, 0, 0, &einzelheiten);
    // setxkbmap and the desktop's settings write the names after the new keymap is in place: a change of
    // the root window's property is what says that they are there. Its other events stay as Qt chose them.
    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    wurzelfenster_ = bildschirm->root;
    namenEigenschaft_ = namenEigenschaft(x);
    if (xcb_get_window_attributes_reply_t* attribute =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, wurzelfenster_), nullptr)) {
        const uint32_t maske = attribute->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        free(attribute);
        xcb_change_window_attributes(x, wurzelfenster_, XCB_CW_EVENT_MASK, &maske);
    }
    weiss_ = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    allesLesen();
#endif
}

TastaturBeobachter::~TastaturBeobachter()
{
    if (weiss_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TastaturBeobachter::allesLesen()
{
#if defined(PULTINO_MIT_XCB)
    xcb_connection_t* x = xVerbindung();
    if (!x)
        return;
    namenLesen();
    Tastaturlage lage = lage_;
    if (xcb_xkb_get_state_reply_t* zustand =
            xcb_xkb_get_state_reply(x, xcb_xkb_get_state(x, XCB_XKB_ID_USE_CORE_KBD), nullptr)) {
        gruppe_ = zustand->group;
        lage.feststelltaste = zustand->lockedMods & XCB_MOD_MASK_LOCK;
        free(zustand);
    }
    lage.belegung = belegungen_.value(gruppe_, belegungen_.value(0, QStringLiteral("de")));
    lage.variante = varianten_.value(gruppe_);
    setzen(lage);
#endif
}

void TastaturBeobachter::namenLesen()
{
#if defined(PULTINO_MIT_XCB)
    xcb_connection_t* x = xVerbindung();
    // The X keyboard extension keeps the names the keymap was made from in a property of the root window:
    // rules, model, layouts and variants (comma-separated, one per group), options.
    const xcb_atom_t eigenschaft = namenEigenschaft_ != XCB_ATOM_NONE ? namenEigenschaft_ : namenEigenschaft(x);
    if (eigenschaft == XCB_ATOM_NONE)
        return;
    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    xcb_get_property_reply_t* antwort = xcb_get_property_reply(
        x, xcb_get_property(x, 0, bildschirm->root, eigenschaft, XCB_ATOM_STRING, 0, 1024), nullptr);
    if (!antwort)
        return;
    const QByteArray wert(static_cast<const char*>(xcb_get_property_value(antwort)),
                          xcb_get_property_value_length(antwort));
    free(antwort);
    const QList<QByteArray> abschnitte = wert.split('\0');
    if (abschnitte.size() < 3 || abschnitte.at(2).isEmpty())
        return;
    const auto liste = [](const QByteArray& abschnitt) {
        QStringList teile;
        for (const QByteArray& teil : abschnitt.split(','))
            teile << QString::fromLatin1(teil).trimmed();
        return teile;
    };
    belegungen_ = liste(abschnitte.at(2));
    varianten_ = abschnitte.size() > 3 ? liste(abschnitte.at(3)) : QStringList();
#endif
}

void TastaturBeobachter::setzen(Tastaturlage lage)
{
    if (lage.belegung == lage_.belegung && lage.variante == lage_.variante &&
        lage.feststelltaste == lage_.feststelltaste)
        return;
    lage_ = std::move(lage);
    Q_EMIT geaendert(lage_);
}

bool TastaturBeobachter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#if defined(PULTINO_MIT_XCB)
    if (ersteEreignisNummer_ < 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(message);
    if ((ereignis->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
        const auto* eigenschaft = static_cast<const xcb_property_notify_event_t*>(message);
        if (eigenschaft->window == wurzelfenster_ && eigenschaft->atom == namenEigenschaft_ &&
            namenEigenschaft_ != XCB_ATOM_NONE)
            QMetaObject::invokeMethod(this, &TastaturBeobachter::allesLesen, Qt::QueuedConnection);
        return false;
    }
    if ((ereignis->response_type & 0x7f) != ersteEreignisNummer_)
        return false;
    const auto* xkb = static_cast<const xcb_xkb_state_notify_event_t*>(message);
    if (xkb->xkbType == XCB_XKB_STATE_NOTIFY) {
        gruppe_ = xkb->group;
        Tastaturlage lage = lage_;
        lage.feststelltaste = xkb->lockedMods & XCB_MOD_MASK_LOCK;
        lage.belegung = belegungen_.value(gruppe_, belegungen_.value(0, QStringLiteral("de")));
        lage.variante = varianten_.value(gruppe_);
        setzen(lage);
    } else if (xkb->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || xkb->xkbType == XCB_XKB_NAMES_NOTIFY) {
        // A new keymap (setxkbmap, the desktop's keyboard settings): its names are read once the event
        // is through, not from inside the connection's event handling.
        QMetaObject::invokeMethod(this, &TastaturBeobachter::allesLesen, Qt::QueuedConnection);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    // The event goes on to Qt's own keyboard handling.
    return false;
}

} // namespace guided_input
