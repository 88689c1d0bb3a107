#pragma once

namespace storage {

// For test fixtures and the benchmarks' farm builder, never for the program:
// while a scope is alive, the writers of storage change data files outside
// a save (each write made at once, as before saves held them), so that a
// fixture lays down the files a case starts from. Scopes nest. No save
// runs while one lives (a fatal error): what the program saves is saved
// with the gate down, as in the program.
class FixtureWriteScope {
public:
    FixtureWriteScope();
    ~FixtureWriteScope();
    FixtureWriteScope(const FixtureWriteScope &) = delete;
    FixtureWriteScope &operator=(const FixtureWriteScope &) = delete;
};

} // namespace storage
