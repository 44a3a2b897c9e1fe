#pragma once
// Action bases. An action is started on a target, stepped by the action manager with each step's dt,
// and stopped when done. Interval actions ignore the dt of their first step (the first step shows the
// start state), so a 1 s action started before a run of 1/60 s steps ends on the 61st step.
#include "engine/ref.h"

namespace gx {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    // Called when the action ends by itself (not when it is removed from its node).
    virtual void stop();
    virtual void step(float dt);
    // t runs from 0 to 1 over the action's time.
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    void setTarget(Node* t) { target_ = t; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* t) { originalTarget_ = t; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0.f;
};

// Done in one step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
    bool isDone() const override { return true; }
    void step(float dt) override;
};

// Spreads over a duration. Subclass it and override update(t) (or step(dt) for full control).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }

protected:
    float elapsed_ = 0.f;
    bool firstTick_ = true;
};

} // namespace gx
