// Object model of the toolkit: components with a name, a tag and an owner that frees them.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

// Something a property can refer to that is not itself a component (a status panel, a list item).
class TPersistent : public TObject {};

using TNotifyEvent = std::function<void(TObject *Sender)>;

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent *AOwner);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    std::string Name;
    int Tag = 0;

    TComponent *Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent *Components(int Index) const { return FComponents.at(static_cast<size_t>(Index)); }
    // Case-insensitive, among the components this one owns (not deeper).
    TComponent *FindComponent(const std::string &AName) const;
    void InsertComponent(TComponent *AComponent);
    void RemoveComponent(TComponent *AComponent);

    // True from the start of destruction on; no event is dispatched to such a component.
    bool Destroying() const { return FDestroying; }
    // True when this component or one of its owners is going away.
    virtual bool EventsBlocked() const;

protected:
    void MarkDestroying() { FDestroying = true; }
    void DestroyComponents();

private:
    TComponent *FOwner = nullptr;
    std::vector<TComponent *> FComponents;
    bool FDestroying = false;
};

// Runs an event handler behind the exception barrier: whatever escapes goes to
// Application->ShowException, never into the window system's event loop.
void RunGuarded(const std::function<void()> &Body);

// Fires an event of a component: nothing when it is unset or the component is going away.
template <class... P, class... A>
void FireEvent(const TComponent *Self, const std::function<void(P...)> &Event, A &&...Args)
{
    if (!Event || (Self && Self->EventsBlocked()))
        return;
    std::function<void(P...)> copy = Event; // a handler may replace its own event
    RunGuarded([&] { copy(std::forward<A>(Args)...); });
}

bool SameText(const std::string &A, const std::string &B);
