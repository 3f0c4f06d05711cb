import Orvale

PassPurchaseBody { dataKey: "Botanical_1"; ticketTone: "purple" }
