/*
 * Keeps one process-wide Ergebnisziel in a function-local static; setErgebnisziel replaces it, and
 * ergebnisziel reads it.
 */
#include <pultino/core/ergebnis.h>

namespace pultino {

namespace {

Ergebnisziel& ziel()
{
    static Ergebnisziel einziges;
    return einziges;
}

} // namespace

void setErgebnisziel(Ergebnisziel neu)
{
    ziel() = std::move(neu);
}

const Ergebnisziel& ergebnisziel()
{
    return ziel();
}

} // namespace pultino
