import Orvale

Person { key: "Clem" }
