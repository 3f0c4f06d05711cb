import Orvale

Person { key: "Theo" }
