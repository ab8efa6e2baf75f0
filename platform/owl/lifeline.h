// Lifelines: how an object tells everyone who holds it or depends on it
// that it is gone, at once and in one place. A window has one that ends when
// the window closes; a holder follows the lifeline of what it holds and
// forgets it when that ends; a window bound to a lifeline closes when it
// ends (TWindow::CloseWith).
#pragma once

#include <algorithm>
#include <vector>

namespace owl {

class TLifeline;

// One party that must hear when the lifeline it follows ends. A link
// follows at most one lifeline and lets go by itself when it is destroyed.
class TLifelineLink {
 public:
  TLifelineLink() = default;
  TLifelineLink(const TLifelineLink&) = delete;
  TLifelineLink& operator=(const TLifelineLink&) = delete;
  virtual ~TLifelineLink() { Follow(nullptr); }

  // Follows life (null: lets go of the one it follows).
  inline void Follow(TLifeline* life);
  TLifeline* Following() const { return life_; }

 protected:
  // The followed object is going; the link has let go already.
  virtual void LifelineEnded() = 0;

 private:
  friend class TLifeline;
  TLifeline* life_ = nullptr;
};

class TLifeline {
 public:
  TLifeline() = default;
  // A copy belongs to another object: nobody follows it yet.
  TLifeline(const TLifeline&) {}
  TLifeline& operator=(const TLifeline&) { return *this; }
  ~TLifeline() { End(); }

  // Tells every link, each once, newest first. A link may make others let
  // go while it hears; those then hear nothing.
  void End() {
    while (!links_.empty()) {
      TLifelineLink* link = links_.back();
      links_.pop_back();
      link->life_ = nullptr;
      link->LifelineEnded();
    }
  }
  bool Followed() const { return !links_.empty(); }

 private:
  friend class TLifelineLink;
  std::vector<TLifelineLink*> links_;
};

inline void TLifelineLink::Follow(TLifeline* life) {
  if (life_ == life) return;
  if (life_) {
    auto& links = life_->links_;
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
  }
  life_ = life;
  if (life_) life_->links_.push_back(this);
}

}  // namespace owl
