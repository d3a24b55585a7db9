#include <fortschritt/fortschritt_fenster.h>
