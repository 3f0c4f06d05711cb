import Orvale

Person { key: "Odile" }
