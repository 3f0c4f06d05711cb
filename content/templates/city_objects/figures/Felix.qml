import Orvale

Person { key: "Felix" }
