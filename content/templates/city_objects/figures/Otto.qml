import Orvale

Person { key: "Otto" }
