import Orvale

Person { key: "Iris" }
