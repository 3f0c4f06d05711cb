/*
 * Follows coroutines, tweens and a container through their lives by having each step write a word
 * into one log, so that a whole order of events is compared as a single string. The fixture holds
 * the log and the worker that owns the tasks. Tests let time pass with RunFrames or RunSeconds,
 * and end an owner by resetting its pointer.
 */
#include "engine/core/Task.h"

#include "engine/core/Container.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "support/Testing.h"

namespace orvale {
namespace {

struct Worker : Object {
    explicit Worker(std::string& log) : log(log) {}

    Task<int> Work(Task<> wait) {
        // Lives in the coroutine's frame, so it writes at the normal end, on an exception and when
        // the frame is destroyed at the wait. It binds the string itself and not the worker, which
        // may be going by then.
        const Finally unlock([&log = log] { log += "unlock "; });
        log += "start ";
        co_await wait;
        log += "end ";
        co_return 7;
    }
    Task<> EndOwnScope() {
        co_await NextFrame();
        // The body runs on after its own scope has ended and stops only at the wait below, so
        // "resumed" is not written.
        Scope().Dispose();
        co_await Delay(0);
        log += "resumed ";
    }
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    // Taken by value, so that the frame keeps a stream of its own once the caller's temporary is
    // gone.
    Task<int> Read(Stream<int> stream) { co_return co_await stream; }

    std::string& log;
};

struct TaskTest : testing::Test {
    std::string log;
    // Declared after the log, so it is destroyed first and its tasks can still write there.
    std::unique_ptr<Worker> worker = std::make_unique<Worker>(log);
};

TEST_F(TaskTest, StartsAtOnceAndEndsWhenAllItsWaitsHave) {
    // The one-second delay is the last of the three to end: at 0.9 s only "start" is logged, and
    // 0.1 s more lets the task finish.
    const Task<int> task = worker->Work(WhenAll({Delay(1), NextFrame(), EndOfFrame()}));
    RunSeconds(0.9);
    EXPECT_EQ(log, "start ");
    RunSeconds(0.1);
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(worker->Read(ReactiveProperty(5)).Result(), 5);
}

TEST_F(TaskTest, DeadOwnerReleasesLocalsAndCancelsWhoeverWaits) {
    std::string outerLog;
    Worker outer(outerLog);
    // The condition never holds, as the log stays far below 100 letters. The inner task belongs to
    // the worker and the outer one to an owner that lives on, yet both must unlock without
    // reaching "end".
    outer.Work(worker->Work(WaitUntil([&dying = *worker] { return dying.log.size() > 100; })));
    const Ref<Worker> handle = worker.get();
    worker.reset();
    RunFrames(2);
    EXPECT_EQ(log, "start unlock ");
    EXPECT_EQ(outerLog, "start unlock ");
    EXPECT_THROW(handle->Fail(), std::logic_error);
}

TEST_F(TaskTest, OwnerThatDiesWhileItsTaskRunsStopsItAtTheNextWait) {
    const Task<> task = worker->EndOwnScope();
    RunFrames(3);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(log, "");
}

TEST_F(TaskTest, ForgottenFailureIsLogged) {
    ExpectError("boom");
    // Nobody keeps the outer task, so the exception that passes through its wait ends up in the
    // error log. The guard still unlocks as the exception leaves.
    worker->Work(worker->Fail());
    RunFrames();
    EXPECT_EQ(log, "start unlock ");
}

TEST_F(TaskTest, KillingATweenResumesItsAwaiterAtOnce) {
    Object target;
    worker->Work(Tween::Run(&target, 1, [](float) {}).OnComplete([&] { log += "complete "; }).AsTask());
    // A kill is no completion, so "complete" is missing, but the awaiter goes on to its end before
    // any frame has run.
    Tween::KillAll(&target);
    EXPECT_EQ(log, "start end unlock ");
}

TEST_F(TaskTest, TweenStopsWithItsOwner) {
    // Two frames write two letters. After the owner's death neither the setter, which would touch
    // the dead worker, nor OnKill runs.
    Tween::Run(worker, 1, [&dying = *worker](float) { dying.log += "x"; }).OnKill([&] { log += "kill"; });
    RunFrames(2);
    worker.reset();
    RunFrames(2);
    EXPECT_EQ(log, "xx");
}

TEST_F(TaskTest, SequenceReadsEachStartLateAndRepeatsItsCallbacks) {
    float x = 0;
    const auto move = [&](float end) {
        return Tween::To(worker, [&] { return x; }, [&](float value) { x = value; }, end, 1).SetEase(Ease::Linear);
    };
    const Tween sequence =
        Tween::Sequence(worker).Append(move(10)).AppendCallback([&] { log += "top "; }).Append(move(4)).SetLoops(2);
    // At 1.5 s the second move is halfway from 10 to 4, so x is 7. At 2.5 s the second round is
    // halfway from 0 to 10, so x is 5; a start read anew from 4 would give 7. The callback falls
    // at 1 s and 3 s, and all ends at 4 s.
    RunSeconds(1.5);
    EXPECT_NEAR(x, 7, 0.01);
    RunSeconds(1);
    EXPECT_NEAR(x, 5, 0.01);
    RunSeconds(1.6);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(log, "top top ");
    EXPECT_FALSE(sequence.IsActive());
}

struct Hen;
struct IFood {
    virtual ~IFood() = default;
};
struct Egg : Object, IFood {
    Egg(Lazy<Hen> hen, std::string& log) : hen(hen), log(log) {}
    void Initialize() { log += "egg "; }
    // Egg and Hen need each other: the hen's constructor takes a finished egg, so the egg can hold
    // only a promise of the hen, followed later.
    Lazy<Hen> hen;
    std::string& log;
};
struct Hen : Object {
    Hen(Egg& egg, const IFood& food) : egg(egg), food(food) {}
    void Initialize() { egg.log += "hen "; }
    void Dispose() { egg.log += "disposed"; }
    Egg& egg;
    const IFood& food;
};

TEST_F(TaskTest, ContainerInjectsFromItsParentAndRunsHooksInOrder) {
    Container parent;
    parent.BindReference(log);
    {
        Container child(&parent);
        child.Bind<Egg, IFood>();
        // The hen is initialized before the egg, although her constructor needs the egg first.
        child.Bind<Hen>().InitOrder(-1);
        child.Initialize();
        EXPECT_EQ(&child.Resolve<Egg>().hen->food, &child.Resolve<IFood>());
        EXPECT_THROW(parent.Resolve<Hen>(), std::logic_error);
    }
    EXPECT_EQ(log, "hen egg disposed");
}

}  // namespace
}  // namespace orvale
