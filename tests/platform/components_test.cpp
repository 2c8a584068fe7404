/*
 * Checks component ownership: FindComponent matches names without regard to case and searches only
 * the components an owner holds directly, an owner frees each owned component once, and a
 * component deleted early leaves its owner's list. It also checks that FireEvent passes an
 * exception thrown by a handler to Application->OnException instead of letting it escape.
 */
#include "platform/Application.h"
#include "platform/Components.h"

#include <gtest/gtest.h>

namespace {

struct Tracked : TComponent {
    Tracked(TComponent *Owner, int *Deaths) : TComponent(Owner), deaths(Deaths) {}
    // Each destruction bumps the shared counter, so the tests can count how many components were
    // freed.
    ~Tracked() override { ++*deaths; }
    int *deaths;
};

TEST(Components, FindComponentIgnoresCaseAndLooksOnlyAtOwnedOnes)
{
    TComponent owner(nullptr);
    auto *a = new TComponent(&owner);
    a->Name = "SpeedButton7";
    auto *b = new TComponent(a);
    b->Name = "CheckBox1";
    EXPECT_EQ(owner.FindComponent("speedbutton7"), a);
    EXPECT_EQ(owner.FindComponent("SPEEDBUTTON7"), a);
    EXPECT_EQ(owner.FindComponent("CheckBox1"), nullptr);  // owned by a, not by owner
    EXPECT_EQ(a->FindComponent("checkbox1"), b);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Components, OwnerFreesEachOwnedComponentOnce)
{
    int deaths = 0;
    {
        TComponent owner(nullptr);
        auto *a = new Tracked(&owner, &deaths);
        // Owned by a, not owner, so it is freed along with a.
        new Tracked(a, &deaths);
        auto *c = new Tracked(&owner, &deaths);
        delete c;  // freed early: leaves its owner's list
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(owner.ComponentCount(), 1);
    }
    // Three: c freed early, then a and its child when owner leaves scope.
    EXPECT_EQ(deaths, 3);
}

TEST(Components, ExceptionInHandlerGoesToTheExceptionDisplay)
{
    std::string shown;
    // Saved and restored so later tests keep the global exception display.
    auto saved = Application->OnException;
    Application->OnException = [&](TObject *, const std::exception &e) { shown = e.what(); };
    TComponent c(nullptr);
    TNotifyEvent ev = [](TObject *) { throw std::runtime_error("boom"); };
    EXPECT_NO_THROW(FireEvent(&c, ev, &c));
    EXPECT_EQ(shown, "boom");
    Application->OnException = saved;
}

} // namespace
