#pragma once

#include "storage/Save.h"

#include <vector>

// What the tests make of a write storage's gate refuses: a fault of the code
// under test. The tests' main installs failOnWriteRefusal as the gate's hook:
// a refusal fails the running test, naming the file and its caller, unless
// the test expects refusals.
void failOnWriteRefusal(const storage::RefusedWrite &refused);

// While alive, the refusals are expected: kept here instead of failing the
// running test.
class ExpectedWriteRefusals {
public:
    ExpectedWriteRefusals();
    ~ExpectedWriteRefusals();
    ExpectedWriteRefusals(const ExpectedWriteRefusals &) = delete;
    ExpectedWriteRefusals &operator=(const ExpectedWriteRefusals &) = delete;

    const std::vector<storage::RefusedWrite> &refusals() const { return m_refusals; }

private:
    friend void failOnWriteRefusal(const storage::RefusedWrite &refused);
    std::vector<storage::RefusedWrite> m_refusals;
    ExpectedWriteRefusals *m_outer;
};
