import Orvale

PassSliderBody { barTone: "teal" }
