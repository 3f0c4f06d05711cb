#include "platform/Store.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/JsonMapping.h"
#include "engine/base/Localization.h"
#include "engine/base/Paths.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace orvale::Store {
namespace {

/// What the store remembers of this player.
struct Ledger {
    std::vector<StoreReceipt> pending;
    OrderedMap<std::string, StoreSubscription> subscriptions;

    ORVALE_FIELDS(pending, subscriptions)

    static std::string Path() { return Paths::Data("store.json"); }
    static Ledger Read() {
        Ledger ledger;
        Guarded([&] { ledger = FromJsonText<Ledger>(Files::Read(Path()).value_or("{}")); });
        return ledger;
    }
    bool Write() const { return Files::Write(Path(), ToJsonText(*this)); }
};

Ref<Node> ShowSheet(const StoreProduct& product) {
    const Ref<Node> sheet = Instantiate("StoreSheet", Scenes::Overlay());
    sheet->Set("product", product.title);
    sheet->Set("price", LocalizedPrice(product));
    sheet->Set("days", product.subscriptionDays);
    // Failing a payment on purpose is for trying the game's answer to it, not for players.
    sheet->Set("developer", Settings::GetBool("developerButton"));
    return sheet;
}

Task<std::string> AskPlayer(Owner, Ref<Node> sheet) {
    const auto answer = [&](std::string_view button, std::string outcome) {
        return sheet->FindDeep(button)->GetComponent<Button>()->OnClick().Select([outcome] { return outcome; });
    };
    // A frame late, so that the game still sees the sheet up and leaves this key press alone.
    const auto back = Input::OnBack().DelayFrame(1).Select([] { return std::string("cancel"); });
    co_return co_await Merge(answer("storeApprove", "approve"), answer("storeCancel", "cancel"),
                             answer("storeFail", "fail"), back);
}

/// A payment that the store's server did not approve stays told on the sheet until the player has read it.
Task<> TellDeclined(Owner, Ref<Node> sheet) {
    sheet->Set("waiting", false);
    sheet->Set("declined", true);
    const auto ok = sheet->FindDeep("storeOk")->GetComponent<Button>()->OnClick();
    const auto back = Input::OnBack().DelayFrame(1);
    co_await Merge(ok, back);
}

Signer& TheSigner() {
    static Signer signer;
    return signer;
}

std::optional<StoreReceipt> Charge(const StoreProduct& product, std::string payload, SignedOrder order) {
    const DateTime now = DateTime::UtcNow();
    Ledger ledger = Ledger::Read();
    ledger.pending.push_back(
        {std::move(order.orderId), product.id, std::move(payload), now, std::move(order.signedReceipt)});
    if (product.subscriptionDays > 0) {
        DateTime start = now;
        for (const auto& [id, term] : ledger.subscriptions) start = std::max(start, term.expireDate);
        ledger.subscriptions[product.id] = {now, start.AddDays(product.subscriptionDays)};
    }
    return ledger.Write() ? std::optional(ledger.pending.back()) : std::nullopt;
}

Task<StoreResult> Transact(Owner owner, StoreProduct product, std::string payload) {
    std::string outcome = Settings::GetString("storeOutcome");
    // The sheet stays up until the payment is settled, as a phone's store does: while its server is asked, and with
    // its answer when that is no.
    const Ref<Node> sheet = outcome.empty() ? ShowSheet(product) : nullptr;
    const Finally close([sheet] {
        if (sheet) sheet->Destroy();
    });
    if (sheet) outcome = co_await AskPlayer(owner, sheet);
    else co_await NextFrame();
    if (outcome != "approve") co_return {.cancelled = outcome == "cancel"};
    std::optional<SignedOrder> order = SignedOrder{Guid::New(), ""};
    if (const Signer signer = TheSigner()) {
        if (sheet) sheet->Set("waiting", true);
        order = co_await signer(product.id);
    }
    if (order) co_return {.receipt = Charge(product, payload, std::move(*order))};
    if (!sheet) co_return {};
    co_await TellDeclined(owner, sheet);
    co_return {.told = true};
}

}  // namespace

void SetSigner(Signer signer) { TheSigner() = std::move(signer); }

bool IsShowing() { return Scenes::Overlay()->FindDeep("storeApprove") != nullptr; }

bool HasIntroductoryPrice(const StoreProduct& product) {
    return product.introductoryPriceUsd > 0 && Ledger::Read().subscriptions.empty();
}

// A phone's store writes prices as the device's language does; here the game's language stands for it.
std::string LocalizedPrice(const StoreProduct& product) {
    return UsdPrice(HasIntroductoryPrice(product) ? product.introductoryPriceUsd : product.priceUsd,
                    Localization::CurrentNumberStyle());
}

Task<StoreResult> Purchase(StoreProduct product, std::string payload) {
    return Transact(AppScope(), std::move(product), std::move(payload));
}

std::vector<StoreReceipt> PendingReceipts() { return Ledger::Read().pending; }

void Confirm(const StoreReceipt& receipt) {
    Ledger ledger = Ledger::Read();
    std::erase_if(ledger.pending, [&](const StoreReceipt& known) { return known.orderId == receipt.orderId; });
    ledger.Write();
}

std::optional<StoreSubscription> Subscription(const std::string& productId) {
    const Ledger ledger = Ledger::Read();
    const StoreSubscription* term = ledger.subscriptions.Find(productId);
    return term ? std::optional(*term) : std::nullopt;
}

}  // namespace orvale::Store
