// Object identity and weak references that turn null when their object dies.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace motor {

using ObjectId = std::uint64_t;

namespace detail {
struct Life
{
    bool alive = true;
};
} // namespace detail

class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId object_id() const { return id_; }
    // The token weak references watch; made on first use so objects that nobody watches stay cheap.
    const std::shared_ptr<detail::Life>& life() const;

protected:
    // Called first thing by derived destructors so that everything torn down after sees the object as gone.
    void mark_dead();

private:
    ObjectId id_;
    bool dead_ = false;
    mutable std::shared_ptr<detail::Life> life_;
};

// A reference that is checked at every use: get() is null once the object is gone.
template <class T>
class Weak
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p)
    {
        if (p) {
            life_ = static_cast<const Object*>(p)->life();
            ptr_ = p;
            id_ = p->object_id();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& o) : Weak(static_cast<T*>(o.get()))
    {
    }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    // The id of the object this referred to, even after it died (0 for an empty reference).
    ObjectId id() const { return id_; }
    void reset()
    {
        life_.reset();
        ptr_ = nullptr;
        id_ = 0;
    }

    template <class U>
    bool operator==(const Weak<U>& o) const
    {
        return id_ == o.id();
    }

private:
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
    ObjectId id_ = 0;
};

// Safe downcast of a possibly-null pointer.
template <class T, class U>
T* cast_to(U* p)
{
    return dynamic_cast<T*>(p);
}

} // namespace motor
