/*
 * Keeps the shared state and a replaceable clock as function-local statics, built on first use, so
 * callers do not depend on static initialisation order.
 */
#include "app/ProcessState.h"

namespace app {

namespace {

std::function<QDate()> &clock()
{
    static std::function<QDate()> current;
    return current;
}

} // namespace

ProcessState &state()
{
    static ProcessState instance;
    return instance;
}

QDate today()
{
    return clock() ? clock()() : QDate::currentDate();
}

void setClock(std::function<QDate()> newClock)
{
    clock() = std::move(newClock);
}

} // namespace app
