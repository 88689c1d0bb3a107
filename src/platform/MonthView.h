#pragma once

#include <QCalendarWidget>
#include <QDate>

namespace platform {

// The month calendar. DateClick runs when the user picks a day, not when
// code sets Value.
class MonthView : public QCalendarWidget {
    Q_OBJECT

public:
    explicit MonthView(QWidget *parent = nullptr);

    QDate Value() const { return selectedDate(); }
    void setValue(const QDate &date);

signals:
    void DateClick(const QDate &date);
};

} // namespace platform
