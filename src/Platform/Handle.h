// Ties a static handle such as `Grid::grid` to the life of the object it names.
#pragma once

/// As the first member of a singleton: `Handle<Grid> handle_{grid, this};`
template <class T>
class Handle {
public:
    Handle(T*& handle, T* object) : handle_(handle) { handle_ = object; }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { handle_ = nullptr; }

private:
    T*& handle_;
};
