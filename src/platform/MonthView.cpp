/*
 * Sets up a French calendar with weeks starting on Monday, and forwards the calendar's clicked
 * signal, which selecting a date by code does not raise.
 */
#include "platform/MonthView.h"

#include <QLocale>

namespace platform {

MonthView::MonthView(QWidget *parent) : QCalendarWidget(parent)
{
    setLocale(QLocale(QLocale::French, QLocale::France));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(NoVerticalHeader);
    connect(this, &QCalendarWidget::clicked, this, &MonthView::DateClick);
}

void MonthView::setValue(const QDate &date)
{
    setSelectedDate(date);
    setCurrentPage(date.year(), date.month());
}

} // namespace platform
