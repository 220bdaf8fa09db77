// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storage for one value per sample of a run (SampleColumn). A run writes
// every element of a column itself, so the elements are left uninitialised:
// zeroing a million-sample column first would be one more pass over 8 MB
// for each of up to fourteen columns.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class CColumnAllocator : public std::allocator<T> {
 public:
  template <class U>
  struct rebind {
    using other = CColumnAllocator<U>;
  };

  CColumnAllocator() = default;
  template <class U>
  CColumnAllocator(const CColumnAllocator<U>&) noexcept {}

  // An element made without a value keeps what the memory holds.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using SampleColumn = std::vector<double, CColumnAllocator<double>>;
