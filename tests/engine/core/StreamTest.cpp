/*
 * Checks the reactive streams, the message bus and the clock by feeding values in and comparing
 * the list that comes out. Record subscribes through the fixture's scope and notes values in seen
 * and the end in completed; clearing the scope must leave source without observers. The tests move
 * time on themselves, by frames or by seconds.
 */
#include "engine/core/Clock.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Reactive.h"
#include "support/Testing.h"

namespace orvale {
namespace {

using Ints = std::vector<int>;

struct StreamTest : testing::Test {
    Subscription Record(const Stream<int>& stream) {
        return stream.Subscribe(scope, [this](int value) { seen.push_back(value); }, [this] { completed = true; });
    }

    Lifetime scope;
    Subject<int> source;
    Ints seen;
    bool completed = false;
};

TEST_F(StreamTest, OperatorsShapeTheValues) {
    // The values sent are 1, 1, 2, 1, 3. Repeat starts over after two values: 1, 1 gives 1, then
    // 2, 1 gives 1, and the lone 3 is skipped. Switch opens its inner stream at 2, which gives 7,
    // and the next 1 replaces that stream before passing through it.
    const std::pair<Stream<int>, Ints> cases[] = {
        {source.Where([](int n) { return n > 1; }).Select([](int n) { return n * 10; }), {20, 30}},
        {source.DistinctUntilChanged(), {1, 2, 1, 3}},
        {source.Skip(1).Take(2).StartWith(9), {9, 1, 2}},
        {source.TakeWhile([](int n) { return n < 2; }), {1, 1}},
        {source.TakeUntil(source.Where([](int n) { return n == 3; })), {1, 1, 2, 1}},
        {source.Pairwise().Select([](auto pair) { return pair.second - pair.first; }), {0, 1, -1, 2}},
        {source.Take(2).Skip(1).Repeat(), {1, 1}},
        {Merge(source.First(), source.Skip(4)), {1, 3}},
        {source.Skip(3).CombineLatest(ReactiveProperty(10), std::plus()), {11, 13}},
        {source.Switch([this](int n) { return n == 2 ? source.StartWith(7) : Stream<int>(); }), {7}},
        {source.ThrottleFirstFrame(), {1}},
        {source.BatchFrame(), {3}},
    };
    for (const auto& [stream, expected] : cases) {
        Record(stream);
        for (int value : {1, 1, 2, 1, 3}) source.OnNext(value);
        RunFrames();
        EXPECT_EQ(std::exchange(seen, {}), expected);
        scope.Clear();
        EXPECT_FALSE(source.HasObservers());
    }
}

TEST_F(StreamTest, DebounceWaitsForQuietAndDelayOutlastsItsSource) {
    // Debounce is due one second after the 2, at 1.5 s, and Delay two seconds after the 1, at 2 s,
    // so at 1.4 s nothing has come.
    Record(Merge(source.Take(2).Debounce(1), source.First().Delay(2)));
    source.OnNext(1);
    RunSeconds(0.5);
    source.OnNext(2);
    RunSeconds(0.9);
    EXPECT_EQ(seen, Ints{});
    RunSeconds(0.6);
    EXPECT_EQ(seen, (Ints{2, 1}));
    EXPECT_TRUE(completed);
}

TEST_F(StreamTest, SharedStreamConnectsOnceAndAgainAfterItsLastSubscriber) {
    int runs = 0;
    const auto shared = source.Do([&] { ++runs; }).Share();
    Record(shared);
    Record(shared);
    source.OnNext(1);
    scope.Clear();
    source.OnNext(2);
    Record(shared);
    source.OnNext(3);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(seen, (Ints{1, 1, 3}));
}

TEST_F(StreamTest, ReceiversMaySubscribeDisposeAndThrowDuringAPublish) {
    ExpectError("boom");
    Subscription victim;
    // The victim is gone before its turn. The nested 2 reaches the older receiver (20) before the
    // new one (2), and the new one does not get the 1 already under way. The throw does not keep
    // that 1 from the last receiver (10).
    MessageBus::Receive<int>().First().Subscribe(scope, [&] {
        victim.Dispose();
        Record(MessageBus::Receive<int>());
        MessageBus::Publish(2);
        throw std::runtime_error("boom");
    });
    victim = Record(MessageBus::Receive<int>().Select([] { return -1; }));
    Record(MessageBus::Receive<int>().Select([](int n) { return n * 10; }));
    MessageBus::Publish(1);
    EXPECT_EQ(seen, (Ints{20, 2, 10}));
}

TEST_F(StreamTest, PropertyAndOwnerMayDieInsideTheirOwnCallback) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    auto owner = std::make_unique<Object>();
    // Changes leaves out the current value; otherwise this callback would destroy the property
    // before Record subscribes to it.
    property->Changes().Subscribe(owner, [&] {
        owner.reset();
        property.reset();
    });
    Record(*property);
    property->SetValue(2);
    EXPECT_EQ(seen, (Ints{1, 2}));
}

TEST_F(StreamTest, AFailingCleanUpDoesNotStopTheRest) {
    ExpectError("boom");
    scope.Add([] { throw std::runtime_error("boom"); });
    Record(source);
    scope.Dispose();
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(StreamTest, AnAbsenceReachesTheFixedStepAndRealTimersButNotScaledOnes) {
    double stepped = 0;
    Clock::EveryFixedUpdate().Subscribe(scope, [&] { stepped += Clock::FixedUnscaledDeltaTime(); });
    Record(Clock::Interval(1, TimeKind::Real).Select([] { return 1; }));
    Record(Clock::Timer(60).Select([] { return 2; }));
    RunSeconds(2);
    // One frame of an hour: the fixed step catches up in full (2 + 3600), the real interval fires
    // once more and not 3600 times, and the scaled 60-second timer stays silent.
    Clock::Frame(3600);
    EXPECT_NEAR(stepped, 3602, 0.01);
    EXPECT_EQ(seen, (Ints{1, 1, 1}));
}

}  // namespace
}  // namespace orvale
