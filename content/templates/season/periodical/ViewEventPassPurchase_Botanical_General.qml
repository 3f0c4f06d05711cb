import Orvale

PassPurchaseBody { dataKey: ""; ticketTone: "teal" }
