#pragma once

#include <utility>

/// Gives a class one instance, made on first use. A class with an `init` has it run once the instance is in place.
/// The instance is not destroyed when the process ends, so nothing depends on the order of that.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance) {
            instance = new T;
            if constexpr (requires { instance->init(); })
                instance->init();
        }
        return instance;
    }

    /// The next getInstance makes a new one.
    static void destroyInstance() { delete std::exchange(instance, nullptr); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance = nullptr;
};
