// The frames' part in an animated skin change. Before a new skin reaches the forms, the
// manager freezes the visible ones it skins (they keep showing the old skin); after they
// have been repainted with the new one, it ends the change, and each frozen form fades its
// new picture in over the old one and draws itself again. The frame layer implements the
// participant; the manager only knows this interface. Win32.
#pragma once

#include <vector>

class TsSkinManager;

class TSkinChangeParticipant {
 public:
  // Freezes the form for Manager's skin change when it is one of the forms Manager animates
  // (visible, not minimised, top level); true when it did.
  virtual bool FreezeForSkinChange(const TsSkinManager& Manager) = 0;
  // Ends a freeze of Manager's: the new picture fades in (when Animate) and the form draws
  // itself again. Nothing for a form that is not frozen.
  virtual void EndSkinChange(const TsSkinManager& Manager, bool Animate) = 0;

 protected:
  ~TSkinChangeParticipant() = default;
};

// Adds a participant to the list the managers walk, for the registration's lifetime.
class TSkinChangeRegistration {
 public:
  explicit TSkinChangeRegistration(TSkinChangeParticipant* Participant);
  ~TSkinChangeRegistration();
  TSkinChangeRegistration(const TSkinChangeRegistration&) = delete;
  TSkinChangeRegistration& operator=(const TSkinChangeRegistration&) = delete;

 private:
  TSkinChangeParticipant* FParticipant;
};
const std::vector<TSkinChangeParticipant*>& SkinChangeParticipants();
