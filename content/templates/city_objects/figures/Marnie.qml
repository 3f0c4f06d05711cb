import Orvale

Person { key: "Marnie" }
