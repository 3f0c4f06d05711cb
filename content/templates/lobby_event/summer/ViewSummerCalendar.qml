import Orvale

SummerCalendar { season: "Summer_0"; token: "xiatian_22_jingyanzhi_01"; cardTone: "gold"; titleTerm: "SummerCalendar_Title"; tone: "teal" }
