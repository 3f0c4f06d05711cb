"""Everything in the shop's catalogue has a price that can be paid, and every shelf a heading."""
from collections import Counter

PRICED = ("Coins", "Diamonds")
UNPRICED = ("Free", "AD")
# These take their goods and prices from the flash-sale tables, as does any slot of a rolled good.
DRAWN = ("FlashSale", "InAppFlashSale")


def wrong_prices(content):
    for row in content.rows("ShopDesign"):
        means, cost = row["PurchaseType"], row.number("Cost")
        drawn = row["TabID"] in DRAWN or row["ItemKey"] == "RandomItem"
        if not drawn and means not in (PRICED if cost > 0 else UNPRICED):
            yield f"{row['Key']} cannot cost {cost} by {means or 'nothing'}"
    for row in content.rows("FlashSaleDesign"):
        if not (row.number("CoinCost") or row.number("DiamondCost")):
            yield f"the flash sale's {row['Key']} has no price"
    products = Counter(row["InAppKey"] for row in content.rows("Shop_InAppDesign"))
    for row in content.rows("Shop_InAppDesign"):
        if float(row["InAppUSD"] or 0) <= 0 or not row["InAppKey"] or products[row["InAppKey"]] > 1:
            yield f"{row['Key']} needs a price and a store product of its own"


def shelves_without_heading(content):
    settings = content.tables["Shop_BaseDesign"]
    stocked = {row["TabID"] for table in ("ShopDesign", "Shop_InAppDesign") for row in content.rows(table)}
    shown = {tab for key, row in settings.items() if key.startswith("TabOrder") for tab in row.list("Var_1")}
    for tab in sorted(stocked & shown):
        # An event's shelf is headed by the event's name.
        if "EventSale" not in tab and f"TabNameKey_{tab}" not in settings:
            yield f"the shelf {tab} has no heading"


def falling_vip_levels(content):
    levels = list(content.rows("VipLevelDesign"))
    for lower, higher in zip(levels, levels[1:]):
        if higher.number("Level") != lower.number("Level") + 1 or higher.number("VipPoint") <= lower.number("VipPoint"):
            yield f"VIP level {higher['Key']} must follow level {lower['Key']} and need more points"


def faults(content):
    for check in (wrong_prices, shelves_without_heading, falling_vip_levels):
        yield from check(content)
