import Orvale

PassPurchaseBody { dataKey: "Botanical_0" }
