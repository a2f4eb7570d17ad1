// ContactLog: a component that writes down the trigger callbacks its object receives.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

#include <string>
#include <vector>

namespace physics_test {

/// Writes down every trigger callback its object receives.
class ContactLog : public engine::Behaviour {
public:
    struct Entry {
        bool enter;
        std::string other;
        bool inFixedStep;
        glm::vec3 position;
        glm::vec2 bodyPosition; // of the object's own body, else the transform's
    };
    std::vector<Entry> entries;
    int enters() const { return Count(true); }
    int exits() const { return Count(false); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Note(true, other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note(false, other); }

private:
    int Count(bool enter) const {
        int n = 0;
        for (const Entry& e : entries) n += e.enter == enter ? 1 : 0;
        return n;
    }
    void Note(bool enter, engine::Collider2D& other) {
        auto* rb = GetComponent<engine::Rigidbody2D>();
        glm::vec3 p = transform().position();
        entries.push_back({enter, other.gameObject().name, engine::Time::inFixedTimeStep(), p,
                           rb ? rb->position() : glm::vec2(p)});
    }
};

} // namespace physics_test
