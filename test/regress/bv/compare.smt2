; Unsigned and signed comparisons relate through the sign bit flip.
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const y (_ BitVec 4))
(push 1)
(assert (or (distinct (bvslt x y) (bvult (bvxor x #b1000) (bvxor y #b1000)))
            (distinct (bvule x y) (not (bvugt x y)))
            (distinct (bvsge x y) (bvsle y x))
            (distinct (bvuge x y) (or (bvugt x y) (= x y)))
            (distinct (bvsgt x y) (bvslt y x))))
(check-sat)
(pop 1)
(assert (bvult x y))
(assert (bvsgt x y))
(check-sat)
(assert (bvult y #b1000))
(check-sat)
