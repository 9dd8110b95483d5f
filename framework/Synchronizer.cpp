#include "framework/Synchronizer.h"

#include <exception>
#include <mutex>
#include <vector>

#include "framework/PrivateMessages.h"

namespace {

constexpr wchar_t SynchronizerClassName[] = L"QuorvaneSynchronizer";

struct TCall {
  const std::function<void()>* Method = nullptr;
  std::exception_ptr Error;
};

// The message's wParam says what its lParam points at.
constexpr WPARAM BlockingCall = 0;  // a TCall; the worker waits inside SendMessageW
constexpr WPARAM PostedCall = 1;    // a TPostedCall; nobody waits

// The timer that runs the posted calls that asked to run again.
constexpr UINT_PTR AgainTimer = 1;

}  // namespace

struct TSynchronizer::TState {
  const DWORD MainThreadId = GetCurrentThreadId();
  TSlimLock Lock;
  // The window calls go to; null once the synchronizer is going. Written on the main thread
  // under Lock, so the main thread may read it without.
  HWND Window = nullptr;
  // Blocking calls inside SendMessageW plus posted calls not yet ended, under Lock.
  int CallsUnderWay = 0;
  // Set when CallsUnderWay reaches 0 while the synchronizer is going; nobody touches it
  // otherwise, so a call costs no event operation.
  TUniqueHandle NoCallsUnderWay{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  // Posted calls that asked to run again, still counted as under way; main thread only.
  std::vector<TPostedCall*> Again;

  // The window to send to, counted as a call under way; null when going.
  HWND BeginCall();
  void EndCall();
  void Call(const std::function<void()>& Method);
  bool Post(TPostedCall& Call);
};

namespace {

// The process's main synchronizer. Never destroyed: a worker may still ask for it while the
// runtime runs its exit handlers.
struct TMainSynchronizer {
  TSlimLock Lock;
  std::shared_ptr<TSynchronizer::TState> State;
};

TMainSynchronizer& MainSynchronizer() {
  static auto* Main = new TMainSynchronizer;
  return *Main;
}

void RunPosted(HWND Window, TSynchronizer::TState& State, TPostedCall& Call) {
  // A going synchronizer drops the call: what it would touch may be gone.
  if (State.Window == nullptr) {
    Call.Dropped();
    State.EndCall();
    return;
  }
  bool Again = false;
  try {
    Again = Call.Run();
  } catch (...) {
    // Nobody is there to receive it; the poster learns that the call has ended.
    Call.Dropped();
    State.EndCall();
    return;
  }
  if (!Again) {
    State.EndCall();
    return;
  }
  // A timer, not a posted message: WM_TIMER comes only when no sent or posted message, input
  // or paint waits, and its first tick lies USER_TIMER_MINIMUM ahead, so the loop also has a
  // moment with nothing queued (a loop that does its own work only then would wait forever
  // behind a posted message that always comes back). Still counted as under way.
  State.Again.push_back(&Call);
  if (State.Again.size() == 1 && !SetTimer(Window, AgainTimer, USER_TIMER_MINIMUM, nullptr)) {
    State.Again.pop_back();
    Call.Dropped();
    State.EndCall();
  }
}

void RunAgain(HWND Window, TSynchronizer::TState& State) {
  KillTimer(Window, AgainTimer);
  std::vector<TPostedCall*> Calls;
  Calls.swap(State.Again);
  for (TPostedCall* Call : Calls) RunPosted(Window, State, *Call);
}

// On the main thread, once the synchronizer is going: ends the calls waiting to run again.
void DropAgain(HWND Window, TSynchronizer::TState& State) {
  KillTimer(Window, AgainTimer);
  std::vector<TPostedCall*> Calls;
  Calls.swap(State.Again);
  for (TPostedCall* Call : Calls) {
    Call->Dropped();
    State.EndCall();
  }
}

LRESULT CALLBACK SynchronizerWindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto* State = reinterpret_cast<TSynchronizer::TState*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  if (Msg == WM_TIMER && WParam == AgainTimer && State != nullptr) {
    RunAgain(Window, *State);
    return 0;
  }
  if (Msg != WM_SYNCHRONIZECALL) return DefWindowProcW(Window, Msg, WParam, LParam);
  if (WParam == PostedCall) {
    RunPosted(Window, *State, *reinterpret_cast<TPostedCall*>(LParam));
    return 0;
  }
  auto* Call = reinterpret_cast<TCall*>(LParam);
  // A going synchronizer answers without running: what the call would touch may be gone.
  if (State->Window == nullptr) return 0;
  // An exception must not unwind through the system's message dispatch; the caller gets it.
  try {
    (*Call->Method)();
  } catch (...) {
    Call->Error = std::current_exception();
  }
  return 0;
}

ATOM RegisterSynchronizerClass() {
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof(Class);
  Class.lpfnWndProc = SynchronizerWindowProc;
  Class.hInstance = GetModuleHandleW(nullptr);
  Class.lpszClassName = SynchronizerClassName;
  return RegisterClassExW(&Class);
}

}  // namespace

HWND TSynchronizer::TState::BeginCall() {
  std::lock_guard Guard(Lock);
  if (Window != nullptr) ++CallsUnderWay;
  return Window;
}

void TSynchronizer::TState::EndCall() {
  std::lock_guard Guard(Lock);
  if (--CallsUnderWay == 0 && Window == nullptr) SetEvent(NoCallsUnderWay.Get());
}

void TSynchronizer::TState::Call(const std::function<void()>& Method) {
  if (GetCurrentThreadId() == MainThreadId) {
    Method();
    return;
  }
  const HWND Target = BeginCall();
  if (Target == nullptr) return;
  TCall Call{&Method, {}};
  SendMessageW(Target, WM_SYNCHRONIZECALL, BlockingCall, reinterpret_cast<LPARAM>(&Call));
  EndCall();
  if (Call.Error) std::rethrow_exception(Call.Error);
}

bool TSynchronizer::TState::Post(TPostedCall& Call) {
  const HWND Target = BeginCall();
  if (Target == nullptr) return false;
  // From a worker an asynchronous send: served like the blocking calls, ahead of posted
  // messages, inside any loop the main thread is in (also WaitServingSynchronize).
  const LPARAM Pointer = reinterpret_cast<LPARAM>(&Call);
  const BOOL Sent = GetCurrentThreadId() == MainThreadId
                        ? PostMessageW(Target, WM_SYNCHRONIZECALL, PostedCall, Pointer)
                        : SendNotifyMessageW(Target, WM_SYNCHRONIZECALL, PostedCall, Pointer);
  if (!Sent) EndCall();
  return Sent != FALSE;
}

TSynchronizer::TSynchronizer() : FState(std::make_shared<TState>()) {
  static const ATOM Class = RegisterSynchronizerClass();
  FWindow.Reset(CreateWindowExW(0, MAKEINTATOM(Class), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr));
  SetWindowLongPtrW(FWindow.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(FState.get()));
  {
    std::lock_guard Guard(FState->Lock);
    FState->Window = FWindow.Get();
  }
  TMainSynchronizer& Main = MainSynchronizer();
  std::lock_guard Guard(Main.Lock);
  Main.State = FState;
}

TSynchronizer::~TSynchronizer() {
  {
    TMainSynchronizer& Main = MainSynchronizer();
    std::lock_guard Guard(Main.Lock);
    if (Main.State == FState) Main.State.reset();
  }
  bool Wait;
  {
    std::lock_guard Guard(FState->Lock);
    FState->Window = nullptr;
    Wait = FState->CallsUnderWay > 0;
  }
  if (!Wait) return;
  // Calls that wait to run again (on the timer), or were posted from this thread, wait where
  // the wait below does not look: end them here.
  DropAgain(FWindow.Get(), *FState);
  MSG Msg;
  while (PeekMessageW(&Msg, FWindow.Get(), WM_SYNCHRONIZECALL, WM_SYNCHRONIZECALL, PM_REMOVE))
    DispatchMessageW(&Msg);
  // Workers already inside SendMessageW hold the window's handle, and posts are on their way:
  // answer them before the window goes, rather than rely on what a send to a destroyed window
  // does.
  WaitServingSynchronize(FState->NoCallsUnderWay.Get());
}

void TSynchronizer::Synchronize(const std::function<void()>& Method) { FState->Call(Method); }

void TSynchronizer::SynchronizeMain(const std::function<void()>& Method) {
  std::shared_ptr<TState> State;
  {
    TMainSynchronizer& Main = MainSynchronizer();
    std::lock_guard Guard(Main.Lock);
    State = Main.State;
  }
  if (State) State->Call(Method);
}

bool TSynchronizer::PostMain(TPostedCall& Call) {
  std::shared_ptr<TState> State;
  {
    TMainSynchronizer& Main = MainSynchronizer();
    std::lock_guard Guard(Main.Lock);
    State = Main.State;
  }
  return State && State->Post(Call);
}

void WaitServingSynchronize(HANDLE Handle) {
  for (;;) {
    const DWORD Result =
        MsgWaitForMultipleObjectsEx(1, &Handle, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
    if (Result != WAIT_OBJECT_0 + 1) return;  // signalled, or nothing that can be waited for
    MSG Msg;
    PeekMessageW(&Msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}
