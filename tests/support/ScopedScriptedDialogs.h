#pragma once
// Installs a ScriptedDialogs for one test. A box that the script does not expect fails the
// test where it is shown; script entries still unused when the fixture ends fail it too.
#include <memory>

#include "platform/ui/ScriptedDialogs.h"

namespace testing_support {

class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
    ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;

    ui::ScriptedDialogs& dialogs() { return *dialogs_; }
    ui::ScriptedDialogs* operator->() { return dialogs_.get(); }
    ui::ScriptedDialogs& operator*() { return *dialogs_; }

private:
    std::shared_ptr<ui::ScriptedDialogs> dialogs_;
    std::shared_ptr<ui::DialogService> previous_;
};

}  // namespace testing_support
