; Arrays of floating point and functions over it: elements and arguments
; are equal as values (every NaN is one value, the two zeros are two).
; EXPECT: sat
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_AUFBVFP)
(declare-const x (_ FloatingPoint 3 4))
(declare-const y (_ FloatingPoint 3 4))
(declare-const b (Array (_ BitVec 2) (_ FloatingPoint 3 4)))
(declare-const c (Array (_ BitVec 2) (_ FloatingPoint 3 4)))
(declare-const i (_ BitVec 2))
(push 1)
; Arrays that differ only at i, where both get a NaN.
(assert (distinct b c))
(assert (= (store b i (_ NaN 3 4)) (store c i (_ NaN 3 4))))
(check-sat)
(assert (fp.isNaN (select b i)))
(assert (fp.isNaN (select c i)))
(check-sat)
(pop 1)
(declare-fun f ((_ FloatingPoint 3 4) RoundingMode) Bool)
(declare-const r RoundingMode)
(push 1)
(assert (fp.eq x y))
(assert (not (= (f x r) (f y RTZ))))
(check-sat)
(assert (not (fp.isZero x)))
(assert (= r RTZ))
(check-sat)
(pop 1)
