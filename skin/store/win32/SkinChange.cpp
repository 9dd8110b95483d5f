#include "skin/store/win32/SkinChange.h"

#include <algorithm>

namespace {

std::vector<TSkinChangeParticipant*>& ParticipantList() {
  static std::vector<TSkinChangeParticipant*> List;
  return List;
}

}  // namespace

TSkinChangeRegistration::TSkinChangeRegistration(TSkinChangeParticipant* Participant)
    : FParticipant(Participant) {
  ParticipantList().push_back(Participant);
}

TSkinChangeRegistration::~TSkinChangeRegistration() { std::erase(ParticipantList(), FParticipant); }

const std::vector<TSkinChangeParticipant*>& SkinChangeParticipants() { return ParticipantList(); }
