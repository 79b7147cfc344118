/*
 * Swaps the dialog service for a scripted one during a test, then puts the former back.
 */
#include "support/ScopedScriptedDialogs.h"

#include <gtest/gtest.h>

namespace testing_support {

ScopedScriptedDialogs::ScopedScriptedDialogs() : dialogs_(std::make_shared<ui::ScriptedDialogs>()) {
    dialogs_->onUnexpected([](const ui::ShownDialog& box) { ADD_FAILURE() << "Unexpected " << ui::describe(box); });
    previous_ = ui::installDialogs(dialogs_);
    // The replacement keeps the title in force, so boxes without their own show the same one.
    if (previous_) dialogs_->setDefaultTitle(previous_->defaultTitle());
}

ScopedScriptedDialogs::~ScopedScriptedDialogs() {
    ui::installDialogs(previous_);
    for (const ui::ExpectedDialog* entry : dialogs_->unused()) ADD_FAILURE() << "Never shown: " << ui::describe(*entry);
}

}  // namespace testing_support
