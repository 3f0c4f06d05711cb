import Orvale

Person { key: "Hob" }
