/*
 * Exceptions thrown by a callable end at the trap, which shows them as a message box under the
 * given title; trapped() then returns the failure value, while a StepRunner goes on to its next
 * step. The expected boxes are scripted before the calls, as an unscripted one would fail the
 * test.
 */
#include "platform/ui/Trap.h"

#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "support/ScopedScriptedDialogs.h"

namespace {

using testing_support::ScopedScriptedDialogs;

TEST(Trap, AFailureIsShownWithTheInformationIconAndTheTitleAndGivesTheFailureValue) {
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Desbordamiento").titled("Sumar importes");
    scoped->expectMessage("fichero roto").titled("Leer");
    // Matches the thrown int below: it carries no message, so a general text is shown.
    scoped->expectMessage("Error desconocido").titled("Otro");
    EXPECT_EQ(ui::trapped<long>("Sumar importes", -1, []() -> long { vb::raise(vb::err::Overflow); }), -1);
    EXPECT_FALSE(ui::trappedBool("Leer", []() -> bool { throw std::runtime_error("fichero roto"); }));
    EXPECT_EQ(ui::trapped<std::string>("Otro", "fallo", []() -> std::string { throw 42; }), "fallo");
    EXPECT_EQ(ui::trapped<int>("Sin fallo", 0, [] { return 5; }), 5);

    ASSERT_EQ(scoped->shown().size(), 3u);
    for (const auto& box : scoped->shown()) {
        EXPECT_EQ(box.icon, ui::Icon::Information);
        EXPECT_EQ(box.buttons, ui::Buttons::OK);
    }
    EXPECT_EQ(scoped->shown()[0].prompt, "Desbordamiento");
}

TEST(Trap, StepsAfterAFailingStepStillRun) {
    ScopedScriptedDialogs scoped;
    scoped->expectMessage("Subíndice fuera del intervalo").titled("Cargar");
    std::vector<int> ran;
    ui::StepRunner run("Cargar");
    run.step([&] { ran.push_back(1); })
        .step([&] {
            ran.push_back(2);
            vb::raise(vb::err::SubscriptOutOfRange);
        })
        .step([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // The third step succeeded, yet ok() stays false: one failure marks the whole run.
    EXPECT_FALSE(run.ok());

    ui::StepRunner clean("Limpio");
    clean.step([] {});
    EXPECT_TRUE(clean.ok());
}

}  // namespace
