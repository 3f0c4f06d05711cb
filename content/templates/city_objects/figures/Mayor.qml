import Orvale

Person { key: "Mayor" }
