/*
 * Builds the actions that animate nodes, as small objects that can be nested. An action is driven
 * from outside: begin once, then seek with the time since. Tweens work out the node's state from
 * its starting value and that time alone, so small frame steps do not add up errors. Composites
 * turn their own time into that of their parts, keep those parts alive, and go no further once
 * they or a composite around them are stopped.
 */
#include "platform/engine/Action.h"

#include "platform/engine/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Reads a starting value from the node, then applies it with the fraction of the time that has passed.
template <class Read, class Apply>
class Tween final : public Action {
public:
    Tween(float seconds, Read read, Apply apply) : Action(seconds), m_read(read), m_apply(apply) {}

    void begin(Node& node) override { m_from = m_read(node); }

    void seek(Node& node, double seconds) override {
        // A tween of no length goes straight to 1, with no division by 0. At 0.5 of 2 seconds the
        // fraction is 0.25.
        m_apply(node, m_from, seconds < duration() ? float(seconds / duration()) : 1.0f);
    }

private:
    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_from{};
};

template <class Read, class Apply>
Action* tween(float seconds, Read read, Apply apply) {
    return make<Tween<Read, Apply>>(seconds, read, apply);
}

Vec2 positionOf(Node& node) {
    return node.position();
}

template <class Read>
Action* fade(float seconds, Read read, uint8_t to) {
    return tween(seconds, read, [to](Node& node, uint8_t from, float t) {
        // Halfway from 255 to 0 is 127.5, which rounds to 128.
        node.setOpacity(uint8_t(std::lround(mix<float>(from, to, t))));
    });
}

// Shows the starting opacity at once, so that the node never flashes at its old one.
Action* fadeBetween(float seconds, uint8_t from, uint8_t to) {
    const auto start = [from](Node& node) {
        node.setOpacity(from);
        return from;
    };
    return fade(seconds, start, to);
}

class Delay final : public Action {
public:
    explicit Delay(float seconds) : Action(seconds) {}
    void seek(Node&, double) override {}
};

class Call final : public Action {
public:
    explicit Call(std::function<void()> callback) : Action(0), m_callback(std::move(callback)) {}
    // Each seek calls back, so a composite must seek this once a pass: Sequence moves on past it,
    // and Spawn skips what it has finished.
    void seek(Node&, double) override { m_callback(); }

private:
    std::function<void()> m_callback;
};

// An action made of others.
class Composite : public Action {
protected:
    Composite(float seconds, const std::vector<Action*>& parts) : Action(seconds), m_parts(parts.begin(), parts.end()) {
        setWholeOfParts(this);
    }

    // A part can outlive its whole if someone else holds it, and would then keep a dangling
    // pointer.
    ~Composite() override { setWholeOfParts(nullptr); }

    // A callback may stop the outermost action in the middle of a frame; nothing within it goes on then.
    bool isCalledOff() const { return isDone() || (m_whole && m_whole->isCalledOff()); }

    const std::vector<RefPtr<Action>> m_parts;

private:
    void setWholeOfParts(const Composite* whole) {
        for (Action* part : m_parts) {
            if (auto* composite = dynamic_cast<Composite*>(part))
                composite->m_whole = whole;
        }
    }

    // Not a RefPtr: the whole already holds its parts, and a reference back would keep both alive
    // for good.
    const Composite* m_whole = nullptr;
};

class Sequence final : public Composite {
public:
    Sequence(float seconds, const std::vector<Action*>& steps) : Composite(seconds, steps) {}

    void begin(Node& node) override {
        m_current = 0;
        m_currentStart = 0;
        // Later steps begin only when the one before has ended, so that they read the node as it
        // was left: two moveBy steps add up.
        if (!m_parts.empty())
            m_parts.front()->begin(node);
    }

    void seek(Node& node, double seconds) override {
        // The total is summed in float and the starts in double, so rounding could leave the last
        // step just short of its end. At the full duration all remaining steps are therefore
        // finished.
        const bool atEnd = seconds >= duration();
        while (m_current < m_parts.size() && !isCalledOff()) {
            Action& step = *m_parts[m_current];
            // One call may cross several steps: with steps of 1 and 2 seconds, a seek to 1.5
            // finishes the first, begins the second and seeks it to 0.5.
            if (!atEnd && seconds - m_currentStart < step.duration()) {
                step.seek(node, seconds - m_currentStart);
                return;
            }
            step.seek(node, step.duration());
            m_currentStart += step.duration();
            if (++m_current < m_parts.size() && !isCalledOff())
                m_parts[m_current]->begin(node);
        }
    }

private:
    size_t m_current = 0;
    double m_currentStart = 0;
};

class Spawn final : public Composite {
public:
    Spawn(float seconds, const std::vector<Action*>& parts) : Composite(seconds, parts) {}

    void begin(Node& node) override {
        m_reached = -1;
        for (Action* part : m_parts)
            part->begin(node);
    }

    void seek(Node& node, double seconds) override {
        for (Action* part : m_parts) {
            // Starting m_reached at -1 lets parts of no length run once. A part of 1 second,
            // sought at 0.9, 1.2 and 1.4, gets 0.9, then 1, then nothing.
            if (m_reached < part->duration() && !isCalledOff())
                part->seek(node, std::min<double>(seconds, part->duration()));
        }
        m_reached = seconds;
    }

private:
    double m_reached = -1;
};

class Forever final : public Composite {
public:
    explicit Forever(Action* body) : Composite(std::numeric_limits<float>::infinity(), {body}), m_body(body) {}

    void begin(Node& node) override {
        m_passStart = 0;
        m_body->begin(node);
    }

    void seek(Node& node, double seconds) override {
        const double pass = m_body->duration();
        if (seconds - m_passStart >= pass) {
            m_body->seek(node, pass);
            if (isCalledOff())
                return;
            m_body->begin(node);
            // A body of no length runs once per seek; fmod by 0 would give NaN.
            if (pass == 0)
                return;
            // Passes missed in a long frame are skipped: with a pass of 2 seconds and a start of
            // 0, a seek to 5 moves the start to 4, and the body goes on at 1.
            m_passStart = seconds - std::fmod(seconds - m_passStart, pass);
        }
        m_body->seek(node, seconds - m_passStart);
    }

private:
    Action* m_body;
    double m_passStart = 0;
};

} // namespace

namespace act {

Action* moveTo(float seconds, Vec2 position) {
    return tween(seconds, positionOf,
                 [position](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return tween(seconds, positionOf,
                 [offset](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, positionOf, [=](Node& node, Vec2 from, float t) {
        // De Casteljau's construction: neighbouring points are mixed until one is left, and both
        // sides share the middle. With 0, 0, 10 and 10 on one axis, t = 0.5 gives 2.5 and 7.5,
        // then 5.
        const Vec2 middle = mix(control1, control2, t);
        node.setPosition(mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, end, t), t), t));
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    const auto scaleOf = [](Node& node) { return Vec2{node.scaleX(), node.scaleY()}; };
    return tween(seconds, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(mix(from.x, scaleX, t), mix(from.y, scaleY, t));
    });
}

Action* fadeIn(float seconds) {
    return fadeBetween(seconds, 0, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeBetween(seconds, kOpaque, 0);
}

Action* fadeTo(float seconds, uint8_t opacity) {
    const auto opacityOf = [](Node& node) { return node.opacity(); };
    return fade(seconds, opacityOf, opacity);
}

Action* delay(float seconds) {
    return make<Delay>(seconds);
}

Action* call(std::function<void()> callback) {
    return make<Call>(std::move(callback));
}

Action* sequence(const std::vector<Action*>& steps) {
    // Steps must not be null. One endless step makes the total infinite.
    float total = 0;
    for (const Action* step : steps)
        total += step->duration();
    return make<Sequence>(total, steps);
}

Action* spawn(const std::vector<Action*>& parts) {
    float longest = 0;
    for (const Action* part : parts)
        longest = std::max(longest, part->duration());
    return make<Spawn>(longest, parts);
}

Action* forever(Action* body) {
    return make<Forever>(body);
}

} // namespace act

} // namespace engine
