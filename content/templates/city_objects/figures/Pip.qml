import Orvale

Person { key: "Pip"; scale: 0.8 }
