/*
 * Implements component ownership: each component keeps a list of the components it owns, frees
 * them when it is destroyed, and takes itself out of its owner's list when freed alone. RunGuarded
 * and the destroying flag keep handler exceptions and events away from components that are being
 * torn down.
 */
#include "platform/Components.h"
#include "platform/Application.h"

#include <algorithm>
#include <cctype>

bool SameText(const std::string &A, const std::string &B)
{
    // Compares byte by byte, ignoring case through std::tolower, so strings of different length
    // never match; the unsigned char cast keeps bytes above 127 out of undefined behaviour.
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(A[i])) != std::tolower(static_cast<unsigned char>(B[i])))
            return false;
    return true;
}

TComponent::TComponent(TComponent *AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Set before the owned components are freed, so their EventsBlocked walks up to this owner and
    // blocks their events during teardown.
    FDestroying = true;
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents()
{
    // Last made, first freed; each destructor leaves this list on its own.
    while (!FComponents.empty()) {
        TComponent *c = FComponents.back();
        FComponents.pop_back();
        // Cleared so the child's destructor skips RemoveComponent on this list, which the pop has
        // already shrunk.
        c->FOwner = nullptr;
        delete c;
    }
}

void TComponent::InsertComponent(TComponent *AComponent)
{
    // A component already owned here is left in place, so it is never listed twice.
    if (!AComponent || AComponent->FOwner == this)
        return;
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::RemoveComponent(TComponent *AComponent)
{
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it != FComponents.end()) {
        FComponents.erase(it);
        AComponent->FOwner = nullptr;
    }
}

TComponent *TComponent::FindComponent(const std::string &AName) const
{
    // An empty name never matches, even when an owned component has no name; otherwise the first
    // match in insertion order wins.
    if (AName.empty())
        return nullptr;
    for (TComponent *c : FComponents)
        if (SameText(c->Name, AName))
            return c;
    return nullptr;
}

bool TComponent::EventsBlocked() const
{
    for (const TComponent *c = this; c; c = c->FOwner)
        if (c->FDestroying)
            return true;
    return false;
}

void RunGuarded(const std::function<void()> &Body)
{
    try {
        Body();
    } catch (const std::exception &e) {
        // Nothing is shown when Application is null; the exception is swallowed all the same.
        if (Application)
            Application->ShowException(e);
    } catch (...) {
        if (Application)
            Application->ShowException(std::runtime_error("Unknown exception"));
    }
}
