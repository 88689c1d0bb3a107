#include "support/WriteRefusals.h"

#include <gtest/gtest.h>

namespace {

ExpectedWriteRefusals *expected = nullptr;

} // namespace

void failOnWriteRefusal(const storage::RefusedWrite &refused)
{
    if (expected) {
        expected->m_refusals.push_back(refused);
        return;
    }
    ADD_FAILURE() << "write refused outside a save: " << refused.path.toStdString() << "\n  by "
                  << refused.caller.toStdString();
}

ExpectedWriteRefusals::ExpectedWriteRefusals() : m_outer(expected)
{
    expected = this;
}

// What the test expected is not left for the next failure's message.
ExpectedWriteRefusals::~ExpectedWriteRefusals()
{
    expected = m_outer;
    storage::takeRefusedWrite();
}
