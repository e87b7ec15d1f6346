/*
 * Gives tests an engine that has the support code installed, also after a restart, and starts
 * tasks on a runner of their own.
 */
#pragma once

#include "harness/EngineTest.h"
#include "support/Support.h"

namespace qorn {

class SupportTest : public EngineTest {
protected:
    SupportTest() { InstallSupport(); }

    void RestartWithSupport()
    {
        Restart();
        InstallSupport();
    }

    static TaskHandle Start(Task task) { return Spawn<Runner>("runner").StartTask(std::move(task)); }
};

} // namespace qorn
