; EXPECT: sat
; EXPECT: (
; EXPECT:   (x #b0101)
; EXPECT:   ((bvadd x y) #b1000)
; EXPECT: )
; A term is written back in normal layout, whatever its blanks were.
(set-option :produce-models true)
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const y (_ BitVec 4))
(assert (= x #b0101))
(assert (= y #b0011))
(check-sat)
(get-value (x (bvadd  x y )))
