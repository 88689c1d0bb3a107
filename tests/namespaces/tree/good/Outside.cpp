/*
 * Defines loose and made at global scope, although it includes a header of good.
 */
#include "good/Right.h"

class QWidget;
int loose = 1;

QWidget *made(QWidget *parent)
{
    return parent;
}
