import Orvale

PassSliderBody { barTone: "green" }
