#include "app/UCmdLine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>

#include "app/OutputPipe.h"
#include "app/SystemErrorText.h"
#include "app/core/LineBreaks.h"
#include "app/core/OemText.h"
#include "app/core/StartFailureText.h"
#include "framework/Synchronizer.h"

namespace {

constexpr DWORD ChunkBytes = 2000;

TUniqueHandle CreateKillOnCloseJob() {
  TUniqueHandle Job(CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION Limits{};
  Limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (Job) SetInformationJobObject(Job.Get(), JobObjectExtendedLimitInformation, &Limits, sizeof(Limits));
  return Job;
}

TOemCodePage CurrentOemCodePage() {
  if (GetOEMCP() == CP_UTF8) return {TOemCodePageKind::Utf8, {}};
  CPINFO Info{};
  if (!GetCPInfo(CP_OEMCP, &Info) || Info.MaxCharSize < 2) return {};
  TOemCodePage Page{TOemCodePageKind::DoubleByte, {}};
  for (int I = 0; I + 1 < MAX_LEADBYTES && Info.LeadByte[I] != 0; I += 2)
    Page.LeadBytes.push_back({Info.LeadByte[I], Info.LeadByte[I + 1]});
  return Page;
}

// Straight from the OEM code page to UTF-16: a detour through the ANSI page would lose every
// character that page lacks. Text keeps its capacity from chunk to chunk.
void ConvertOemText(std::span<const std::uint8_t> Bytes, std::wstring& Text) {
  const int Count = static_cast<int>(Bytes.size());
  Text.resize(Bytes.size());  // never more UTF-16 units than bytes in these code pages
  const int Length = MultiByteToWideChar(CP_OEMCP, 0, reinterpret_cast<const char*>(Bytes.data()), Count,
                                         Text.data(), Count);
  Text.resize(static_cast<std::size_t>(std::max(Length, 0)));
}

}  // namespace

// The chunks read but not yet delivered, in a ring of slots whose strings keep their capacity
// (a delivery swaps the slot with FOutCmdLine, so no chunk is copied or allocated). The
// runner's thread fills slots and posts the queue to the main thread when no post is on its
// way; the main thread delivers chunks, in order, until none is left or its time share is
// spent. A queue left with chunks stays "posted" and runs again from the synchronizer's timer
// rather than from a new post: a receiver slower than the child would otherwise get the next
// post within microseconds of each batch, and one message retrieval serves sent messages for
// as long as they come, so the main loop would not get back to its input, painting or own work
// until the output paused.
class TCmdThread::TChunkQueue final : public TPostedCall {
 public:
  explicit TChunkQueue(TCmdThread& Runner) : FRunner(Runner) {}

  // Runner's thread. The slot to fill next, once one is free (waits while all are taken);
  // null once nobody takes chunks any more.
  std::wstring* FreeSlot() {
    std::lock_guard Guard(FLock);
    while (FCount == Slots && !FClosed) Wait(TWaitFor::Slot);
    return FClosed ? nullptr : &FSlots[(FHead + FCount) % Slots];
  }

  // Runner's thread: hands over the slot FreeSlot gave. The chunk travels with the next post,
  // made here once half the slots wait, so a full queue always has a post on its way (or a
  // main thread that will run it again).
  void Push() {
    {
      std::lock_guard Guard(FLock);
      ++FCount;
      if (FCount < Slots / 2 || FPosted || FClosed) return;
      FPosted = true;
    }
    Post();
  }

  // Runner's thread, before a read that may wait for the child: sends the chunks that wait on
  // their way.
  void Flush() {
    {
      std::lock_guard Guard(FLock);
      if (FCount == 0 || FPosted || FClosed) return;
      FPosted = true;
    }
    Post();
  }

  // Runner's thread: waits until the main thread has taken every chunk.
  void WaitUntilTaken() {
    std::unique_lock Guard(FLock);
    while (!FClosed && (FPosted || FCount > 0)) {
      if (FPosted) {
        Wait(TWaitFor::Taken);
        continue;
      }
      FPosted = true;
      Guard.unlock();
      Post();
      Guard.lock();
    }
  }

  bool Run() override {
    const auto Start = std::chrono::steady_clock::now();
    for (;;) {
      {
        std::lock_guard Guard(FLock);
        if (FCount == 0) {
          // From here on the runner's thread may delete the queue: nothing of it is touched
          // after the lock is released.
          FPosted = false;
          WakeRunner();
          return false;
        }
      }
      // At least one chunk per run; the rest wait for the timer, still counted as posted.
      if (std::chrono::steady_clock::now() - Start >= TimeShare) return true;
      std::swap(FRunner.FOutCmdLine, FSlots[FHead]);
      // After a Stop only the oldest chunk still on its way is delivered.
      if (!FRunner.FStoped || FDeliverAfterStop-- > 0) FRunner.DoOnCmdLine();
      std::lock_guard Guard(FLock);
      FHead = (FHead + 1) % Slots;
      --FCount;
      // A runner that waits for a slot is woken once half are free, not for each one: it then
      // reads several chunks in a row instead of taking turns with the main thread.
      if (FWaiting == TWaitFor::Slot && FCount <= Slots / 2) WakeRunner();
    }
  }

  void Dropped() override { Close(); }

 private:
  // Bounds what a slow main thread lets pile up (64 KiB of text); beyond it the runner
  // waits and the pipe holds the child back.
  static constexpr std::size_t Slots = 16;
  // The main thread's time for deliveries in one run, so that input and painting wait at most
  // about this long (plus one delivery) while a long output streams.
  static constexpr std::chrono::milliseconds TimeShare{16};

  TCmdThread& FRunner;
  TSlimLock FLock;
  CONDITION_VARIABLE FChanged = CONDITION_VARIABLE_INIT;
  std::array<std::wstring, Slots> FSlots;
  std::size_t FHead = 0;   // the oldest chunk; written on the main thread, under FLock
  std::size_t FCount = 0;  // under FLock
  bool FPosted = false;    // a post is on its way or running; under FLock
  bool FClosed = false;    // nobody takes chunks any more; under FLock
  enum class TWaitFor { Nothing, Slot, Taken };
  TWaitFor FWaiting = TWaitFor::Nothing;  // what the runner's thread sleeps on FChanged for
  int FDeliverAfterStop = 1;  // main thread only

  // With FLock held.
  void Wait(TWaitFor What) {
    FWaiting = What;
    FLock.WaitOn(FChanged);
    FWaiting = TWaitFor::Nothing;
  }
  // With FLock held, so that the runner cannot go before the wake is done. Only when it
  // sleeps (for a free slot, on every delivery; for the end, once).
  void WakeRunner() {
    if (FWaiting != TWaitFor::Nothing) WakeConditionVariable(&FChanged);
  }
  void Post() {
    if (!TSynchronizer::PostMain(*this)) Close();
  }
  void Close() {
    std::lock_guard Guard(FLock);
    FClosed = true;
    FPosted = false;
    WakeRunner();
  }
};

TCmdThread::TCmdThread(const std::wstring& CmdLine, TChildCreator CreateChild)
    : TThread(true),
      FCreateChild(std::move(CreateChild)),
      FJob(CreateKillOnCloseJob()),
      FQueue(std::make_unique<TChunkQueue>(*this)) {
  FreeOnTerminate = true;
  FCmdLine = CmdLine;
  Start();
}

TCmdThread::~TCmdThread() { FStoped = true; }

void TCmdThread::DoOnCmdLine() {
  if (FOnCmdLine) FOnCmdLine(this);
}

void TCmdThread::Stop() {
  FStoped = true;
  Terminate();
  TerminateJobObject(FJob.Get(), 1);
}

void TCmdThread::Execute() {
  TOutputPipe Pipe;
  PROCESS_INFORMATION Child{};
  const DWORD Error = Pipe.Error() != 0 ? Pipe.Error()
                                        : CreateChildWithRetry(FCreateChild, FCmdLine, Pipe.ReadEnd(),
                                                               Pipe.WriteEnd(), Child);
  if (Error != 0) {
    // An empty pane would read as "the command printed nothing".
    if (std::wstring* Slot = FQueue->FreeSlot()) {
      *Slot = CouldNotStartLine(FCmdLine, SystemErrorText(Error), Error);
      FQueue->Push();
    }
    FQueue->WaitUntilTaken();
    return;
  }
  const TUniqueHandle Process(Child.hProcess);
  const TUniqueHandle PrimaryThread(Child.hThread);
  Pipe.CloseWriteEnd();
  // Where the system refuses (a job that forbids nesting, before Windows 8), the child runs
  // outside the job and Stop only ends the reading.
  AssignProcessToJobObject(FJob.Get(), Process.Get());
  // A Stop before the child was in the job could not reach it.
  if (FStoped) TerminateJobObject(FJob.Get(), 1);
  ResumeThread(PrimaryThread.Get());

  const TOemCodePage CodePage = CurrentOemCodePage();
  const std::unique_ptr<std::uint8_t[]> Buffer(new std::uint8_t[ChunkBytes]);
  std::size_t Carried = 0;  // the start of an unfinished character, in front of the buffer
  TLoneLfToCrLf LineBreaks;
  bool ChildEnded = false;
  while (!Terminated()) {
    if (FStoped) Terminate();  // this pass, with its read and chunk, is the last
    DWORD Wanted = ChunkBytes - static_cast<DWORD>(Carried);
    // Once the child has ended nothing is waited for, only what the pipe holds is read: what
    // the child started may hold the pipe open and stay silent.
    if (ChildEnded) Wanted = std::min(Wanted, Pipe.Available());
    if (Wanted == 0) break;
    // Before a read waits for the child, what was read goes to the main thread. While output
    // keeps coming, reads complete at once and chunks go several to a hand-off.
    const TPipeRead Read = Pipe.Read(Buffer.get() + Carried, Wanted, ChildEnded ? nullptr : Process.Get(),
                                     [&] { FQueue->Flush(); });
    if (Read.Closed) break;  // every write end closed: nothing more can come
    ChildEnded = ChildEnded || Read.ChildEnded;
    const std::span<const std::uint8_t> Bytes(Buffer.get(), Carried + Read.Count);
    const TOemSplit Split = SplitOemChunk(Bytes, CodePage);
    if (Split.Complete > 0) {
      std::wstring* Slot = FQueue->FreeSlot();
      if (Slot == nullptr) break;  // no main thread to deliver to
      ConvertOemText(Bytes.first(Split.Complete), *Slot);
      LineBreaks.Convert(*Slot);
      FQueue->Push();
    }
    std::memmove(Buffer.get(), Buffer.get() + Split.Complete, Split.Carry);
    Carried = Split.Carry;
  }
  // An unfinished character left at the end of the output is dropped with it. OnTerminate
  // comes after the last chunk.
  FQueue->WaitUntilTaken();
}
