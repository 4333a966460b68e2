// Object ids and life tokens.
#include "motor/object.hpp"

namespace motor {

namespace {
// Hands out rising ids from 1, leaving 0 for empty references, and flips the shared life token so
// weak references read null after death.
ObjectId next_object_id = 1;
} // namespace

Object::Object() : id_(next_object_id++) {}

Object::~Object() { mark_dead(); }

void Object::mark_dead()
{
    dead_ = true;
    if (life_) life_->alive = false;
}

const std::shared_ptr<detail::Life>& Object::life() const
{
    if (!life_) {
        life_ = std::make_shared<detail::Life>();
        life_->alive = !dead_;
    }
    return life_;
}

} // namespace motor
