#pragma once

#include <QStringView>

class QWidget;

// What the plan form's source files share.
namespace fertplans::plan2form {

inline constexpr QStringView EntryTitle = u"Enregistrement Fertilisation";
inline constexpr QStringView PlanTitle = u"Plan de Fertilisation";

// An option's caption in bold, or back to normal.
void setBold(QWidget *control, bool bold);

} // namespace fertplans::plan2form
