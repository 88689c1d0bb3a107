/*
 * Shows a fixed explanation of the nitrogen balance formula: the constructor builds one rich-text
 * label on a white background, and Form_Load shows the dialog through the helper shared with the
 * other soil dialogs.
 */
#include "fertplans/K7_EnregSolSol.h"

#include "fertplans/SoilDialogParts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace fertplans {

namespace {

// A raw string, so the quotes of the HTML attributes need no escaping. It is decoded with
// fromUtf8, so the accents and the middle dot must stay encoded as UTF-8.
const char *const Explanation = R"(<h3>Bilan de la fertilisation azotée</h3>
<p>Le raisonnement de la fertilisation azotée repose sur la formule générale du bilan, qui met en
regard les besoins en azote de la parcelle et l'azote fourni au sol :</p>
<p align="center"><b>b·Y = k (Rsh + Mh + Ap + Ma + i + X)</b></p>
<p>soit :</p>
<p align="center"><b>b·Y / k = Rsh + Mh + Ap + Ma + i + X</b></p>
<table cellspacing="4">
<tr><td><b>b·Y</b></td><td>besoins en azote de la culture</td></tr>
<tr><td><b>k</b></td><td>coefficient d'utilisation de l'azote minéral présent dans le sol, quelle que soit son origine</td></tr>
<tr><td><b>Rsh</b></td><td>azote minéral restant à la sortie de l'hiver (1<sup>er</sup> mars)</td></tr>
<tr><td><b>Mh</b></td><td>minéralisation du sol pendant la culture</td></tr>
<tr><td><b>Ap</b></td><td>minéralisation consécutive au retournement d'une prairie</td></tr>
<tr><td><b>Ma</b></td><td>azote minéral des apports organiques</td></tr>
<tr><td><b>i</b></td><td>azote minéral de l'eau d'irrigation</td></tr>
<tr><td><b>X</b></td><td>engrais minéral</td></tr>
</table>
<p>La formule place d'un côté les besoins de la parcelle, de l'autre les fournitures d'azote.</p>)";

} // namespace

K7_EnregSolSol::K7_EnregSolSol()
{
    setObjectName(Name.toString());
    // Makes the widget paint its own background from the palette, which the white Window colour
    // below depends on.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(QString::fromUtf8(Explanation), this);
    picture->setTextFormat(Qt::RichText);
    picture->setWordWrap(true);
    picture->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Word wrap lets the label shrink, so a minimum width keeps the formula and its table
    // readable.
    picture->setMinimumWidth(560);
    layout->addWidget(picture);
}

void K7_EnregSolSol::Form_Load()
{
    showAsSoilDialog(this, QStringLiteral("Verdane - Orvalandrie 3 - Plan prévisionnel - Sol"));
}

} // namespace fertplans
