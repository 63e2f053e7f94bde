#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include "frame/services/display.h"

namespace frame {

// The keys a backend that takes real key presses (the window, the browser page) has received
// and not yet handed to the program, oldest first.
class TypedKeys {
 public:
  void Push(std::string key) { keys_.push_back(std::move(key)); }
  bool Empty() const { return keys_.empty(); }

  std::string Pop() {
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
  }

  // Hands every waiting key on. A trap's handler may come back here for the next key (F1
  // waits for one), so each key leaves the queue before it is handed on.
  void DeliverAll(const Display::KeySink& arrive) {
    while (!keys_.empty()) {
      std::string key = Pop();
      // Set while this key is handed on, and as it was before once it has been (or the
      // program has left through it).
      struct Handing {
        bool& f1;
        bool before;
        ~Handing() { f1 = before; }
      } handing{deliveringF1_, deliveringF1_};
      deliveringF1_ = key == kF1Key;
      arrive(std::move(key));
    }
  }

  // F1 is being handed on: a program that pauses on it is waiting inside for the next key.
  bool DeliveringF1() const { return deliveringF1_; }

  // A program left while its keys were handed on (F10 during F1's pause): the next program
  // starts with none being handed on, whether or not the way out ran the program's cleanups.
  void ForgetDelivery() { deliveringF1_ = false; }

  // F1 or F10 is waiting: a long pause should end so that its handler runs at once.
  bool HoldsTrapKey() const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [](const std::string& key) { return key == kF1Key || key == kF10Key; });
  }

 private:
  std::deque<std::string> keys_;
  bool deliveringF1_ = false;
};

}  // namespace frame
